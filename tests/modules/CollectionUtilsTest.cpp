/*
 * Tests the helpers for sequences, lists, dictionaries, sets and hash codes, using small inputs
 * whose results can be worked out by hand. The sequence helpers fall into two kinds: lazy ones,
 * which read their source anew on each walk and are turned into vectors with ToList before
 * comparing, and eager ones, which return a finished result. Random helpers draw either from the
 * engine's global generator, which the tests seed first, or from a generator passed in. Much of
 * the checking concerns edges: empty input, single items, duplicates, and which exception type is
 * thrown.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "modules/DictUtils.h"
#include "modules/EnumerableUtils.h"
#include "modules/HashCodeUtils.h"
#include "modules/HashSetUtils.h"
#include "modules/LinqExtentions.h"
#include "modules/ListUtils.h"

namespace modules_test {

using Utilities::LinqExtentions;
using Strings = std::vector<std::string>;

// Pairwise passes the previous item, the current item and optionally the index of the current one.
// The first item's predecessor is the last, so a single item is paired with itself and an empty
// list makes no call.
TEST(CollectionUtilsTest, PairwiseForEachStartsWithLastAndFirst) {
    Strings abc{"A", "B", "C"};
    Strings seen;
    LinqExtentions::ForEach(abc, Utilities::Pairwise, [&](const std::string& p, const std::string& c, int i) {
        seen.push_back(p + c + std::to_string(i));
    });
    EXPECT_EQ(seen, (Strings{"CA0", "AB1", "BC2"}));

    Strings one{"A"};
    seen.clear();
    LinqExtentions::ForEach(one, Utilities::Pairwise, [&](const std::string& p, const std::string& c) { seen.push_back(p + c); });
    EXPECT_EQ(seen, Strings{"AA"});

    Strings none;
    LinqExtentions::ForEach(none, Utilities::Pairwise, [&](const std::string&, const std::string&) { ADD_FAILURE(); });

    // The count is read again at each step.
    std::vector<int> growing{1, 2};
    int calls = 0;
    // The callback takes its ints by value, so it holds no reference into the vector when
    // push_back reallocates. The item added in the first call gets a call of its own, making
    // three.
    LinqExtentions::ForEach(growing, Utilities::Pairwise, [&](int, int) {
        if (++calls == 1) growing.push_back(3);
    });
    EXPECT_EQ(calls, 3);
}

// The callback's parameters choose the form: with one it gets the item, with two it also gets a
// zero-based index. The output is xy followed by x0y1.
TEST(CollectionUtilsTest, ForEachWithAndWithoutIndex) {
    const std::list<std::string> items{"x", "y"};
    std::string out;
    LinqExtentions::ForEach(items, [&](const std::string& s) { out += s; });
    LinqExtentions::ForEach(items, [&](const std::string& s, int i) { out += s + std::to_string(i); });
    EXPECT_EQ(out, "xyx0y1");
}

TEST(CollectionUtilsTest, AverageAndSumAndTheirErrors) {
    const std::vector<engine::Vector2> points{{1, 2}, {3, 6}};
    EXPECT_EQ(LinqExtentions::Average(points), engine::Vector2(2, 4));
    const std::vector<float> xs{1, 2, 6};
    // The selector runs before averaging: x is (1 + 2 + 6) / 3 = 3, while the constant 0 and 1
    // stay as they are. In the sum below, the constant 1 adds up to the item count, 3.
    EXPECT_EQ(LinqExtentions::Average(xs, [](float x) { return engine::Vector3(x, 0, 1); }), engine::Vector3(3, 0, 1));
    EXPECT_EQ(LinqExtentions::Sum(xs, [](float x) { return engine::Vector3(x, 1, 0); }), engine::Vector3(9, 3, 0));
    EXPECT_EQ(LinqExtentions::Sum(std::vector<float>{}, [](float x) { return engine::Vector3(x, 1, 0); }),
              engine::Vector3::zero());

    // Turns the outcome of a call into text that can be compared. Only invalid_argument is caught,
    // so another exception type escapes and fails the test. The fallback text marks a call that
    // threw nothing.
    auto message = [](auto fn) {
        try {
            fn();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { LinqExtentions::Average(std::vector<engine::Vector2>{}); }), "");
    // A default-constructed std::function stands for a missing selector. The list is not empty, so
    // the selector is the only cause of the error.
    std::function<engine::Vector2(float)> noSelector;
    EXPECT_EQ(message([&] { LinqExtentions::Average(xs, noSelector); }), "selector");
    std::function<engine::Vector3(float)> noSum;
    EXPECT_EQ(message([&] { LinqExtentions::Sum(xs, noSum); }), "source");
}

TEST(CollectionUtilsTest, LazyOperationsWorkOnEveryWalk) {
    std::vector<int> source{1, 2, 3};
    // These results refer to the named source instead of copying it, as the walks after push_back
    // show, so the source must outlive them.
    auto exceptLast = LinqExtentions::ExceptLast(source);
    auto exceptFirst = LinqExtentions::ExceptFirst(source);
    auto added = LinqExtentions::Add(source, 9);
    auto addedFirst = LinqExtentions::AddFirst(source, 0);
    // Index 0 removes the 1; index 7 lies past the end and is ignored.
    auto exceptIndexes = LinqExtentions::ExceptIndexes(source, {0, 7});
    EXPECT_EQ(LinqExtentions::ToList(exceptLast), (std::vector<int>{1, 2}));
    EXPECT_EQ(LinqExtentions::ToList(exceptFirst), (std::vector<int>{2, 3}));
    EXPECT_EQ(LinqExtentions::ToList(added), (std::vector<int>{1, 2, 3, 9}));
    EXPECT_EQ(LinqExtentions::ToList(addedFirst), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(LinqExtentions::ToList(exceptIndexes), (std::vector<int>{2, 3}));

    // A later walk sees the source as it is then.
    source.push_back(4);
    EXPECT_EQ(LinqExtentions::ToList(exceptLast), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(LinqExtentions::ToList(added), (std::vector<int>{1, 2, 3, 4, 9}));

    EXPECT_TRUE(LinqExtentions::ToList(LinqExtentions::ExceptLast(std::vector<int>{5})).empty());
    EXPECT_TRUE(LinqExtentions::ToList(LinqExtentions::ExceptFirst(std::vector<int>{})).empty());
    // Lazy results chain; a temporary source is kept alive.
    EXPECT_EQ(LinqExtentions::ToList(LinqExtentions::ExceptFirst(LinqExtentions::Add(std::vector<int>{1}, 2))),
              std::vector<int>{2});
}

// Except works like a set difference that keeps source order: an item that appears twice comes out
// once, at its first position. Even an empty exclusion list therefore shortens A, B, A, C to three
// items.
TEST(CollectionUtilsTest, ExceptKeepsFirstOccurrencesOnce) {
    const Strings source{"A", "B", "A", "C"};
    EXPECT_EQ(LinqExtentions::Except(source, {std::string("B")}), (Strings{"A", "C"}));
    // Given a list of lists, it leaves out whatever appears in any of them, so only B remains.
    EXPECT_EQ(LinqExtentions::Except(source, std::vector<Strings>{{"C"}, {"A"}}), Strings{"B"});
    EXPECT_EQ(LinqExtentions::Except(source, Strings{}), (Strings{"A", "B", "C"}));
}

TEST(CollectionUtilsTest, ToListRefillsTheGivenList) {
    Strings target{"old", "older"};
    // The target's old contents are replaced, not appended to, and the same object is returned by
    // reference.
    Strings& result = LinqExtentions::ToList(Strings{"new"}, target);
    EXPECT_EQ(&result, &target);
    EXPECT_EQ(target, Strings{"new"});
}

TEST(CollectionUtilsTest, RandomizedKeepsTheItems) {
    engine::Random::InitState(7);
    const std::vector<int> source{1, 2, 3, 4, 5, 6};
    auto shuffled = LinqExtentions::Randomized(source);
    // Sorting the shuffled copy and comparing it with the sorted source shows that no item was
    // lost or doubled, whatever order the shuffle gave.
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, source);
    std::mt19937 random(3);
    auto again = LinqExtentions::Randomized(source, random);
    std::ranges::sort(again);
    EXPECT_EQ(again, source);
}

TEST(CollectionUtilsTest, RandomRunAlternatesAndReinsertsThePreviousPick) {
    const Strings xy{"X", "Y"};
    int withExtra = 0;
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        // The count is a minimum: a run of 3 over two items can hold 4. Equal neighbours do not
        // occur, so with two items the run must alternate, as in X, Y, X or X, Y, X, Y.
        const Strings run = LinqExtentions::ToList(LinqExtentions::Randomized(xy, 3));
        ASSERT_GE(run.size(), 3u);
        ASSERT_LE(run.size(), 4u);
        EXPECT_NE(run[0], run[1]);
        EXPECT_EQ(run[2], run[0]);
        if (run.size() == 4) {
            EXPECT_EQ(run[3], run[1]);
            ++withExtra;
        }
    }
    // Over 40 seeds both lengths have to turn up, so the extra item must be neither missing every
    // time nor present every time.
    EXPECT_GT(withExtra, 0);
    EXPECT_LT(withExtra, 40);

    // A source with one item is the exception to the no-repeat rule: the item is repeated up to
    // the count.
    EXPECT_EQ(LinqExtentions::ToList(LinqExtentions::Randomized(Strings{"Z"}, 3)), (Strings{"Z", "Z", "Z"}));
    EXPECT_TRUE(LinqExtentions::ToList(LinqExtentions::Randomized(Strings{}, 3)).empty());
    // Items that are all equal leave a later pass empty: the run ends instead of spinning for ever.
    EXPECT_EQ(LinqExtentions::ToList(LinqExtentions::Randomized(Strings{"Q", "Q"}, 5)), (Strings{"Q", "Q"}));
}

TEST(CollectionUtilsTest, RandomPicksAndTheirErrors) {
    engine::Random::InitState(1);
    const std::vector<int> list{4, 5, 6};
    const std::list<int> linked{4, 5, 6};
    std::mt19937 random(2);
    for (int k = 0; k < 20; ++k) {
        EXPECT_GE(Utilities::ListUtils::Random(list), 4);
        EXPECT_LE(Utilities::ListUtils::Random(linked, random), 6);
    }
    EXPECT_THROW(Utilities::ListUtils::Random(std::vector<int>{}), std::out_of_range);
    EXPECT_THROW(Utilities::ListUtils::Random(std::list<int>{}), std::out_of_range);

    const std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
    EXPECT_TRUE(dict.count(Utilities::DictUtils::Random(dict).first));
    EXPECT_THROW(Utilities::DictUtils::Random(std::map<int, int>{}), std::out_of_range);
}

TEST(CollectionUtilsTest, SimplifyDropsPointsOnTheLine) {
    // The second point lies 0.01 off the line from the first to the third, within the tolerance of
    // 0.1, so it goes. The third is a corner and stays.
    std::vector<engine::Vector3> points{{0, 0, 0}, {1, 0.01f, 0}, {2, 0, 0}, {2, 5, 0}};
    auto& same = Utilities::ListUtils::Simplify(points, 0.1f);
    EXPECT_EQ(&same, &points);
    EXPECT_EQ(points, (std::vector<engine::Vector3>{{0, 0, 0}, {2, 0, 0}, {2, 5, 0}}));
    // A const list cannot be changed in place, so the result is a separate collection. Its middle
    // point is 0.5 off the line, more than 0.1, and is kept.
    const std::list<engine::Vector3> tight{{0, 0, 0}, {1, 0.5f, 0}, {2, 0, 0}};
    EXPECT_EQ(Utilities::ListUtils::Simplify(tight, 0.1f).size(), 3u);
}

TEST(CollectionUtilsTest, HashCodesCombineWithWrapAround) {
    // The first item's hash starts the result; each later one multiplies by 397 and then applies
    // xor: 1 * 397 = 397, and 397 ^ 2 = 399. A single item is thus its own hash.
    EXPECT_EQ(Utilities::HashCodeUtils::GenerateHashCode(std::vector<int>{1, 2}), 399);
    EXPECT_EQ(Utilities::HashCodeUtils::GenerateHashCode(std::vector<int>{5}), 5);
    const int big[] = {0x7FFFFFFF, 1};
    // The expected value is computed in unsigned arithmetic, where overflow wraps by definition;
    // in signed int it would be undefined behaviour. The product wraps to 0x7FFFFE73, and xor with
    // 1 gives 0x7FFFFE72.
    EXPECT_EQ(Utilities::HashCodeUtils::GenerateHashCode(std::span<const int>(big)),
              static_cast<int>((0x7FFFFFFFu * 397u) ^ 1u));
    EXPECT_THROW(Utilities::HashCodeUtils::GenerateHashCode(std::vector<int>{}), std::invalid_argument);
    const std::string a = "a";
    // The items may be pointers; a null among them is rejected with the same exception type as an
    // empty sequence.
    const std::string* withMissing[] = {&a, nullptr};
    EXPECT_THROW(Utilities::HashCodeUtils::GenerateHashCode(std::span<const std::string* const>(withMissing)),
                 std::invalid_argument);
}

TEST(CollectionUtilsTest, SetAndSequenceConveniences) {
    std::unordered_set<int> set{1};
    Utilities::HashSetUtils::AddRange(set, std::vector<int>{1, 2});
    EXPECT_EQ(set, (std::unordered_set<int>{1, 2}));
    EXPECT_EQ(Utilities::HashSetUtils::ToHashSet(std::vector<int>{3, 3}).size(), 1u);

    const Strings items{"a", "a"};
    // IndexOf compares identity, not value. The second "a" is found at 1 although an equal string
    // stands at 0, and an equal temporary is not found at all.
    EXPECT_EQ(Utilities::EnumerableUtils::IndexOf(items, items[1]), 1);
    EXPECT_EQ(Utilities::EnumerableUtils::IndexOf(items, std::string("a")), -1);
    EXPECT_EQ(Utilities::EnumerableUtils::Reversed(std::vector<int>{1, 2, 3}), (std::vector<int>{3, 2, 1}));
}

}  // namespace modules_test
