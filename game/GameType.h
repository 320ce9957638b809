/*
 * Tells two kinds of game apart by explicit integer values.
 */
#pragma once

enum class GameType : int { Base = 0, Mine = 1 };
