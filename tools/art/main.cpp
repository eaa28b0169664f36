// quorvane-art CONTENT DAT [FAMILY...]
//
// Makes the default pictures, theme files and sounds from the content folder: all of them, or the families named.
#include <algorithm>
#include <future>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/content.h"
#include "art/families.h"
#include "art/output.h"

namespace qv::art {
namespace {

// All names are looked up before MakeAll starts, so a single unknown one stops the run with
// nothing drawn.
std::vector<Family> FamiliesNamed(const std::vector<std::string>& names) {
  if (names.empty()) return {std::begin(kFamilies), std::end(kFamilies)};
  std::vector<Family> families;
  for (const std::string& name : names) {
    const Family* family = std::ranges::find(kFamilies, name, &Family::name);
    if (family == std::end(kFamilies)) throw std::runtime_error("no family is called " + name);
    families.push_back(*family);
  }
  return families;
}

void MakeAll(const std::vector<Family>& families) {
  std::vector<std::future<void>> running;
  // Without std::launch::async the library could put the work off until get and run the families
  // one after another.
  for (const Family& family : families) running.push_back(std::async(std::launch::async, family.make));
  // get passes on what a family threw. The first failure in list order is the one reported, but
  // the remaining futures still wait for their threads as they are destroyed.
  for (std::future<void>& result : running) result.get();
}

}  // namespace
}  // namespace qv::art

int main(int argc, char** argv) {
  using namespace qv::art;
  if (argc < 3) {
    std::cerr << "usage: quorvane-art CONTENT DAT [FAMILY...]\n";
    return 2;
  }
  try {
    OpenContent(argv[1]);
    // Has to come before MakeAll, since Save reads the stored folder from its threads.
    OpenOutput(argv[2]);
    MakeAll(FamiliesNamed({argv + 3, argv + argc}));
  } catch (const std::exception& error) {
    std::cerr << "quorvane-art: " << error.what() << '\n';
    return 1;
  }
}
