#pragma once
#include "progression/SkinChangerPartItem.h"

// The skin shop row of the belt part.
class SkinChangerBelt final : public SkinChangerPartItem<SkinPart::Belt> {};
