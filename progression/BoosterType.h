#pragma once

// `Default` is the type of a booster that has not been started yet.
enum class BoosterType { Power = 0, Speed = 1, DoubleGem = 2, Default = 3 };
