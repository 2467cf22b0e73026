// levelcheck: validates generated levels, so a broken level fails the build instead of a game.
//
//   levelcheck [--ids FIRST-LAST] <folder>...
//
// Every "Level NNNN.json" under the folders must parse, keep the level invariants, and have
// patches that visibly change the picture under them. With --ids, the folders together must hold
// exactly the levels FIRST..LAST.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/gameplay/file/DifferenceVisibility.h"
#include "game/gameplay/file/LevelFile.h"
#include "game/gameplay/file/LevelValidator.h"

namespace {

namespace fs = std::filesystem;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo returns a surface object even when loading fails, with the failure held in its status.
// That case becomes a null pointer here, so callers need to test only the pointer. The surface in
// the error state is still released on the way out.
SurfacePtr ReadPng(const fs::path& file) {
  SurfacePtr surface(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    return {nullptr, &cairo_surface_destroy};
  return surface;
}

// The view borrows the surface's pixels, so it must not outlive the surface. Cairo requires the
// flush before its pixel memory is read directly. Cairo gives the stride in bytes while the view
// counts pixels of four bytes each: a stride of 400 becomes 100.
levelfile::PixelView View(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
          cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
          cairo_image_surface_get_stride(surface) / 4};
}

// -1 unless the file is named exactly as the level key of its id.
int LevelIdOf(const fs::path& file) {
  const std::string stem = file.stem().string();
  if (file.extension() != ".json" || stem.rfind("Level ", 0) != 0) return -1;
  // 6 is the length of "Level ", the prefix tested above.
  const std::string digits = stem.substr(6);
  // The digit test keeps out signs and spaces, which std::stoi would accept. Nine digits at most
  // keep the value within a 32-bit int, so std::stoi cannot throw for a number out of range.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
      digits.size() > 9) {
    return -1;
  }
  const int id = std::stoi(digits);
  // Building the key again from the number rejects other spellings of it, such as the wrong number
  // of leading zeros.
  return levelfile::LevelKey(id) == stem ? id : -1;
}

// The validator has checked the files' sizes; this looks at their pixels.
std::vector<std::string> CheckPatchesVisible(const levelfile::LevelFile& level,
                                             const fs::path& folder) {
  std::vector<std::string> problems;
  const SurfacePtr picture = ReadPng(folder / level.picture);
  // With no usable picture there is nothing to compare, so the list stays empty.
  if (!picture || cairo_image_surface_get_width(picture.get()) != level.width ||
      cairo_image_surface_get_height(picture.get()) != level.height) {
    return problems;
  }
  const levelfile::PixelView whole = View(picture.get());
  // The loop goes over addresses so that the message below can tell the two lists apart by
  // comparing pointers.
  for (const auto* side : {&level.upTriggers, &level.downTriggers}) {
    for (std::size_t i = 0; i < side->size(); ++i) {
      const auto& patch = (*side)[i].patch;
      if (!patch) continue;
      const SurfacePtr image = ReadPng(folder / patch->file);
      const levelfile::PixelRect& r = patch->rect;
      // The crop and the patch must have the same size, and the crop must lie inside the picture,
      // before their pixels can be compared. A patch that fails this is passed over without a
      // message.
      if (!image || cairo_image_surface_get_width(image.get()) != r.width ||
          cairo_image_surface_get_height(image.get()) != r.height ||
          !levelfile::PixelRect{0, 0, level.width, level.height}.Contains(r)) {
        continue;
      }
      const int changed = levelfile::CountVisiblyChanged(whole.Crop(r.x, r.y, r.width, r.height),
                                                         View(image.get()));
      // A patch with exactly kMinVisiblePixels changed pixels passes.
      if (changed < levelfile::kMinVisiblePixels) {
        problems.push_back(
            std::string(side == &level.upTriggers ? "upTriggers[" : "downTriggers[") +
            std::to_string(i) + "] patch changes only " + std::to_string(changed) +
            " pixels visibly");
      }
    }
  }
  return problems;
}

}  // namespace

int main(int argc, char** argv) {
  // A negative first means that no range was given, which turns off the range checks at the end.
  int first = -1, last = -1;
  std::vector<fs::path> folders;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ids" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%d-%d", &first, &last) != 2 || first > last) {
        std::fprintf(stderr, "levelcheck: --ids expects FIRST-LAST\n");
        return 2;
      }
    } else {
      folders.emplace_back(arg);
    }
  }
  if (folders.empty()) {
    std::fprintf(stderr, "usage: levelcheck [--ids FIRST-LAST] <folder>...\n");
    return 2;
  }
  int broken = 0;
  // Shared by all folders, so a level that is in two of them counts as a duplicate.
  std::set<int> found;
  auto report = [&](const fs::path& file, const std::string& problem) {
    std::fprintf(stderr, "levelcheck: %s: %s\n", file.string().c_str(), problem.c_str());
  };
  for (const fs::path& folder : folders) {
    std::error_code ec;
    // With the error code, a folder that cannot be read ends the loop instead of throwing; ec is
    // looked at after the loop.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path& file = it->path();
      const int id = LevelIdOf(file);
      if (id < 0 || !it->is_regular_file()) continue;
      // The id is recorded before the file is loaded, so a level that fails to load is not
      // reported as missing as well.
      if (!found.insert(id).second) {
        report(file, "a second copy of this level");
        ++broken;
        continue;
      }
      const levelfile::LevelFileLoad load = levelfile::LevelFile::Load(file);
      if (!load.level) {
        report(file, load.error);
        ++broken;
        continue;
      }
      const fs::path assets = levelfile::AssetFolder(file);
      std::vector<std::string> problems = levelfile::ValidateLevel(*load.level, id, assets);
      for (std::string& problem : CheckPatchesVisible(*load.level, assets))
        problems.push_back(std::move(problem));
      for (const std::string& problem : problems) report(file, problem);
      // Counts files, not problems: a level with three problems adds one.
      broken += problems.empty() ? 0 : 1;
    }
    if (ec) {
      report(folder, "cannot be read: " + ec.message());
      ++broken;
    }
  }
  if (first >= 0) {
    for (int id = first; id <= last; ++id) {
      if (!found.count(id)) {
        std::fprintf(stderr, "levelcheck: %s is missing\n", levelfile::LevelKey(id).c_str());
        ++broken;
      }
    }
    for (int id : found) {
      if (id < first || id > last) {
        std::fprintf(stderr, "levelcheck: %s does not belong here\n",
                     levelfile::LevelKey(id).c_str());
        ++broken;
      }
    }
  }
  // 1 stands for broken levels, while 2 is kept for a wrong command line.
  if (broken > 0) return 1;
  std::printf("levelcheck: %zu levels valid\n", found.size());
  return 0;
}
