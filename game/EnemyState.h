#pragma once

// What an enemy's state machine is doing.
enum class EnemyState { Idle = 0, Move = 1, Attack = 2, Death = 3 };
