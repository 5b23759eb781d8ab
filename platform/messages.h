// What Qt and its plug-ins print by themselves: chatter about harmless
// conditions, such as a machine without an audio server. It stays out of the
// program's output unless verbose output is asked for.
#pragma once

namespace plat {

// Routes Qt's messages through the filter; the first thing a program does.
void InstallMessageFilter();
// On: every message goes out as Qt prints it. Off, the default: only
// critical and fatal ones.
void SetVerbose(bool on);
bool Verbose();

}  // namespace plat
