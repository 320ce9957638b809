#pragma once

// The tier of a daily-quest slot and of its card.
enum class TypeActiveDailyQuest : int { Simple = 0, Medium = 1, Heavy = 2 };
