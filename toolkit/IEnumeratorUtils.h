#pragma once

// For cursors with MoveNext() and Reset().
struct IEnumeratorUtils {
    // Advances; at the end, starts over and advances once more.
    template <class Enumerator>
    static bool MoveNextCycled(Enumerator& ieEnumerator) {
        if (ieEnumerator.MoveNext()) return true;
        ieEnumerator.Reset();
        return ieEnumerator.MoveNext();
    }
};
