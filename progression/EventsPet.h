/*
 * Declares one static call, usable without creating an object.
 */
#pragma once

class EventsPet {
public:
    static void CallOnUpdateMoveInMine(bool inMine);
};
