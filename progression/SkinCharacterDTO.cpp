/*
 * Describes the outfit record for reflection and lets code reach its fields by part. The Index and
 * Opened accessors in the header go through IndexField and OpenedField, which look the part up in
 * one table of member pointers.
 */
#include "progression/SkinCharacterDTO.h"

#include <array>

#include "engine/reflect/TypeRegistry.h"
#include "game/SaveCodecs.h"

ISLE_TYPE(SkinCharacterDTO) {
    type.Field("CapIndex", &SkinCharacterDTO::CapIndex)
        .Field("CapItemOpened", &SkinCharacterDTO::CapItemOpened)
        .Field("GlassIndex", &SkinCharacterDTO::GlassIndex)
        .Field("GlassItemOpened", &SkinCharacterDTO::GlassItemOpened)
        .Field("BeltIndex", &SkinCharacterDTO::BeltIndex)
        .Field("BeltItemOpened", &SkinCharacterDTO::BeltItemOpened)
        .Field("SneakerIndex", &SkinCharacterDTO::SneakerIndex)
        .Field("SneakerItemOpened", &SkinCharacterDTO::SneakerItemOpened)
        .Field("BodyIndex", &SkinCharacterDTO::BodyIndex)
        .Field("BodyItemOpened", &SkinCharacterDTO::BodyItemOpened);
}

namespace {

// Pairs the two fields of one part, so a lookup cannot combine one part's index with another
// part's flags.
struct PartFields {
    int SkinCharacterDTO::*index;
    std::vector<bool> SkinCharacterDTO::*opened;
};

// By part number.
const std::array<PartFields, 5> kPartFields{{
    {&SkinCharacterDTO::CapIndex, &SkinCharacterDTO::CapItemOpened},
    {&SkinCharacterDTO::GlassIndex, &SkinCharacterDTO::GlassItemOpened},
    {&SkinCharacterDTO::BodyIndex, &SkinCharacterDTO::BodyItemOpened},
    {&SkinCharacterDTO::BeltIndex, &SkinCharacterDTO::BeltItemOpened},
    {&SkinCharacterDTO::SneakerIndex, &SkinCharacterDTO::SneakerItemOpened},
}};

}  // namespace

// The part number is the row: Body is 2 and gives BodyIndex, although the body fields are
// registered last. A number outside 0 to 4 makes at() throw std::out_of_range.
int SkinCharacterDTO::*SkinCharacterDTO::IndexField(SkinPart part) { return kPartFields.at(static_cast<size_t>(part)).index; }

std::vector<bool> SkinCharacterDTO::*SkinCharacterDTO::OpenedField(SkinPart part) {
    return kPartFields.at(static_cast<size_t>(part)).opened;
}
