#pragma once
// A build-time picture tool draws its pictures in code and writes them into the folder it is
// given (Pictures/ beside the program), each under the name its screen loads it by. The tool
// defines DrawPictures; the shared main (picture_tool_main.cpp) runs it:
//   <tool> <output folder>
#include <QString>

// Writes every picture into `folder` (ending in "/"); false when any could not be written.
bool DrawPictures(const QString& folder);
