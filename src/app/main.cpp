/*
 * Joins the arguments with spaces for StartUp, runs the game, and reports unsaved settings through
 * the exit code.
 */
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "app/main_loop.h"
#include "engine/fatal_error.h"

int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) commandLine.append(argv[i]).append(" ");

  if (const auto failure = qv::StartUp(commandLine)) qv::FatalError(*failure);
  qv::RunMainLoop();
  return qv::ShutDown() ? EXIT_SUCCESS : EXIT_FAILURE;
}
