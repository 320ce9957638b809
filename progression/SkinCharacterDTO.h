/*
 * Holds one index and one list of flags per outfit part, reachable by name or through the
 * accessors that take a part.
 */
#pragma once
#include <vector>

#include "progression/SkinPart.h"

// The saved outfit under "skinIndexes": the worn item and the owned flags of each part.
struct SkinCharacterDTO {
    int CapIndex = 0;
    // The braces build a list with the single element true, so a new record owns item 0, the same
    // item its zero index wears.
    std::vector<bool> CapItemOpened{true};
    int GlassIndex = 0;
    std::vector<bool> GlassItemOpened{true};
    int BeltIndex = 0;
    std::vector<bool> BeltItemOpened{true};
    int SneakerIndex = 0;
    std::vector<bool> SneakerItemOpened{true};
    int BodyIndex = 0;
    std::vector<bool> BodyItemOpened{true};

    // Returns a reference into this record, so assigning to the result changes the part's field
    // directly.
    int& Index(SkinPart part) { return this->*IndexField(part); }
    int Index(SkinPart part) const { return this->*IndexField(part); }
    std::vector<bool>& Opened(SkinPart part) { return this->*OpenedField(part); }
    const std::vector<bool>& Opened(SkinPart part) const { return this->*OpenedField(part); }

private:
    static int SkinCharacterDTO::*IndexField(SkinPart part);
    static std::vector<bool> SkinCharacterDTO::*OpenedField(SkinPart part);
};
