#pragma once
#include "progression/SkinChangerPartItem.h"

// The skin shop row of the cap part.
class SkinChangerCap final : public SkinChangerPartItem<SkinPart::Cap> {};
