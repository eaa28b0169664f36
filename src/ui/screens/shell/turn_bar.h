#pragma once

// What End Turn opens in a server game: the players, their messages and the upload.

namespace qv {

void BuildTurnBar(int window);
void DrawTurnBar(int window);

}  // namespace qv
