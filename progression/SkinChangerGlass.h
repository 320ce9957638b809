#pragma once
#include "progression/SkinChangerPartItem.h"

// The skin shop row of the glasses part.
class SkinChangerGlass final : public SkinChangerPartItem<SkinPart::Glass> {};
