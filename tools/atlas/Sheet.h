#pragma once
// Contact sheets for eyeballing the art: every sprite of a group on a checkerboard, labelled.
#include "tools/atlas/AtlasBuilder.h"

namespace atlas {

// images[i] are the pixels of result.sprites[i]; writes <dir>/<group>.png per group.
bool WriteSheets(const std::string& dir, const BuildResult& result,
                 const std::vector<engine::Image>& images, std::string& error);

} // namespace atlas
