// content-server: serves the built content folder (catalogue.json and bundles/) on 127.0.0.1.
//
//   content-server --root <folder> [--port N] [--port-file <file>] [--fault MODE [--fault-path P]]
//
// Port 0 (the default) takes a free port; the chosen one is printed and, with --port-file,
// written to that file once the server listens. Fault modes: none, 404, drop, truncate, wrong,
// hang, hold, slow (see ContentServer.h), for the paths P names (a file, a folder as "/bundles/*",
// or every path when not given). Runs until SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tools/content-server/ContentServer.h"

int main(int argc, char** argv) {
  std::string root, portFile, faultPath;
  int port = 0;
  ContentServer::Fault fault = ContentServer::Fault::None;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--root") {
      root = value;
    } else if (option == "--port") {
      port = std::atoi(value.c_str());
    } else if (option == "--port-file") {
      portFile = value;
    } else if (option == "--fault-path") {
      faultPath = value;
    } else if (option == "--fault") {
      const auto named = ContentServer::FaultNamed(value);
      if (!named) {
        std::fprintf(stderr, "content-server: unknown fault mode %s\n", value.c_str());
        return 2;
      }
      fault = *named;
    } else {
      std::fprintf(stderr, "content-server: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if (root.empty()) {
    std::fprintf(stderr, "usage: content-server --root <folder> [--port N] [--port-file F]\n");
    return 2;
  }
  // The signals are taken by sigwait below, not by a handler, so nothing runs at an odd moment.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  ContentServer server(root, port);
  server.SetFault(fault, faultPath);
  if (!server.Start()) {
    std::fprintf(stderr, "content-server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("content-server: serving %s on %s\n", root.c_str(), server.Url().c_str());
  std::fflush(stdout);
  if (!portFile.empty()) {
    // Written whole under another name first, so a reader never sees half a number.
    const std::string temp = portFile + ".tmp";
    std::ofstream(temp) << server.port() << "\n";
    std::rename(temp.c_str(), portFile.c_str());
  }
  int received = 0;
  sigwait(&stop, &received);
  server.Stop();
  return 0;
}
