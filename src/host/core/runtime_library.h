#pragma once
// A system library opened when the game first needs it rather than linked into the program.
// SDL, the mixer and fontconfig bring dozens of libraries with them; a headless race uses none
// of them and starts without loading and binding any. The library's functions are bound by name
// into a table of pointers of the header's own types, so a call through the table is checked by
// the compiler like a direct one.

#include <optional>

namespace host {

class RuntimeLibrary {
 public:
  // Opens the library by its runtime name (the one Debian's package installs; the link-time name
  // comes only with the -dev package), binding every symbol at once. `shareSymbols` makes its
  // symbols visible to libraries opened later (SDL's video drivers look for SDL's own). Empty,
  // with a warning logged, when the library cannot be opened. It stays loaded for the rest of the
  // run: its threads and exit handlers may still run after the game lets go of it.
  static std::optional<RuntimeLibrary> Open(const char* name, bool shareSymbols = false);

  // The table of functions of a library opened once for the run: `bindAll(library, table)`
  // binds each of them and says whether all were found. Null, with the warnings logged, when
  // the library or any function is missing. Each table type is opened by one caller, once.
  template <typename Table>
  static const Table* OpenTable(const char* name, bool shareSymbols, bool (*bindAll)(const RuntimeLibrary&, Table&)) {
    const std::optional<RuntimeLibrary> library = Open(name, shareSymbols);
    if (!library) return nullptr;
    static Table table{};
    return bindAll(*library, table) ? &table : nullptr;
  }

  // Binds `symbol` to `function`; false, with a warning logged, when the library lacks it.
  template <typename Function>
  bool Bind(const char* symbol, Function& function) const {
    function = reinterpret_cast<Function>(Find(symbol));
    return function != nullptr;
  }

 private:
  RuntimeLibrary(void* handle, const char* name) : handle_(handle), name_(name) {}
  void* Find(const char* symbol) const;

  void* handle_;
  const char* name_;
};

}  // namespace host
