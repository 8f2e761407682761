#pragma once

// What the web engine must know before it starts, set before the application object exists:
// the sandbox as root, software rendering without a GPU device (the engine's and Qt Quick's),
// accessibility of the pages. The program and the tests that run it whole call this first.
namespace EngineSetup {

void Prepare();

} // namespace EngineSetup
