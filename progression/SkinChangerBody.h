#pragma once
#include "progression/SkinChangerPartItem.h"

// The skin shop row of the body part.
class SkinChangerBody final : public SkinChangerPartItem<SkinPart::Body> {};
