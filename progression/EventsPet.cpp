/*
 * Accepts the mine flag and ignores it, so calls change nothing.
 */
#include "progression/EventsPet.h"

void EventsPet::CallOnUpdateMoveInMine(bool) {}
