#pragma once

#include <string_view>

// A developer's list of the art that the game asked for and did not find. A missing picture is silent to the
// player; with the environment variable QUORVANE_MISSING_ART naming a file, that file lists each picture file that
// could not be read ("file PATH") and each image id that was looked up and has not been loaded ("id N"), the files
// first and each part in order. It is kept up to date as they are noted.
namespace qv {

// Names the file of the list in place of the environment's; empty stops the list. Starts it afresh.
void KeepMissingArtList(std::string_view path);

void NoteMissingImageFile(std::string_view path);
void NoteMissingImageId(int id);
// An id looked up before its picture was loaded, as caches do, is not missing once it is loaded.
void NoteLoadedImageId(int id);

}  // namespace qv
