#pragma once
#include <array>

// The outfit's parts; the number is the part's place in the per-part bonus list.
enum class SkinPart { Cap = 0, Glass = 1, Body = 2, Belt = 3, Sneakers = 4 };

// The order in which the outfit is loaded and put on.
inline constexpr std::array<SkinPart, 5> kSkinPartsDressOrder{SkinPart::Cap, SkinPart::Glass, SkinPart::Belt,
                                                              SkinPart::Sneakers, SkinPart::Body};
// The order of the part numbers (cap, glasses, body, belt, sneakers).
inline constexpr std::array<SkinPart, 5> kSkinPartsBuffOrder{SkinPart::Cap, SkinPart::Glass, SkinPart::Body,
                                                             SkinPart::Belt, SkinPart::Sneakers};
