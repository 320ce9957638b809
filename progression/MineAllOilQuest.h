#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "progression/DailyQuest.h"

class OilPumpTrigger;

// Heavy quest: empty the island's last pumps; drawn while 1 to 3 pumps have stock.
class MineAllOilQuest : public DailyQuest {
public:
    std::vector<engine::Ptr<OilPumpTrigger>> _oilPumps;

    void Receive() override;
    bool IsGenerate() override;
};
