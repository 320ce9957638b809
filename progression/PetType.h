#pragma once

// The pet kinds; each island holds one pet object per kind.
enum class PetType { Orange = 0, Red = 1, Green = 2, Blue = 3, DarkGreen = 4, Purple = 5, Unique = 6 };
