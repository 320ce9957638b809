#pragma once
#include "toolkit/Singleton.h"

class CrossPromoManager : public Singleton<CrossPromoManager> {
public:
    void Initialize();
};
