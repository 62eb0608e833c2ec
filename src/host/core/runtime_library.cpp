#include "host/core/runtime_library.h"

#include <dlfcn.h>

#include <string>

#include "host/core/log.h"

namespace host {

std::optional<RuntimeLibrary> RuntimeLibrary::Open(const char* name, bool shareSymbols) {
  void* handle = dlopen(name, RTLD_NOW | (shareSymbols ? RTLD_GLOBAL : RTLD_LOCAL));
  if (!handle) {
    LogWarning(std::string("cannot load ") + name + " (" + dlerror() + ")");
    return std::nullopt;
  }
  return RuntimeLibrary(handle, name);
}

void* RuntimeLibrary::Find(const char* symbol) const {
  void* found = dlsym(handle_, symbol);
  if (!found) LogWarning(std::string(name_) + " has no " + symbol);
  return found;
}

}  // namespace host
