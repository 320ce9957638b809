#pragma once
#include "engine/core/Component.h"

// Marks a place for a bird.
class BirdPointHelper : public engine::Behaviour {};

// A place on the ground.
class BirdGroundPoint : public BirdPointHelper {};

// A place to perch.
class BirdPerchPoint : public BirdPointHelper {};
