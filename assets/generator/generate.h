// Makes the catalog's files into one flat folder, spreading the work over the cores.
#pragma once

#include <filesystem>
#include <vector>

#include "catalog.h"
#include "contact_sheet.h"

namespace assets {

// Makes every entry into `folder`; images also go onto `sheet` when one is given. Reports each
// failure on stderr and returns whether everything was made.
bool generate(const std::vector<const Entry*>& entries, const std::filesystem::path& folder,
              unsigned workers, ContactSheet* sheet);

}  // namespace assets
