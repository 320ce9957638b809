#pragma once
#include <string>

// Registers the shipped scenes by build index from "scenes/build.json" in the content folder.
bool RegisterContentScenes(std::string& error);
