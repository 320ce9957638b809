#pragma once

// The enemy kinds; `Ogre` is the big kind placed in scenes, never made by the factory.
enum class TypeEnemy { Spider = 0, Blue = 1, Red = 2, Ogre = 3 };
