// The user's own folders as the desktop names them.
#pragma once

#include <string>

namespace host {

// The user's pictures folder: $XDG_PICTURES_DIR when it is set to a full path, else the one
// the XDG user-dirs file names ($XDG_CONFIG_HOME/user-dirs.dirs, or ~/.config/user-dirs.dirs,
// as xdg-user-dirs-update writes it in the user's language: "$HOME/Bilder"), else
// ~/Pictures; "" when neither that nor a home folder can be told.
std::string userPicturesFolder();

// The value of `key` ("XDG_PICTURES_DIR") in the text of a user-dirs file, with "$HOME"
// standing for `home`: a full path, or "" when the file does not name one (a key that is
// missing, commented out, relative, or just "$HOME/", which means the folder is not kept).
std::string userDirsEntry(const std::string& text, const std::string& key, const std::string& home);

}  // namespace host
