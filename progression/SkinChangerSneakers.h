#pragma once
#include "progression/SkinChangerPartItem.h"

// The skin shop row of the sneakers part.
class SkinChangerSneakers final : public SkinChangerPartItem<SkinPart::Sneakers> {};
