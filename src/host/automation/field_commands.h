#pragma once
// Script command that checks a component's described field, as a state dump would show it:
//   expect-field PATH COMPONENT FIELD OP VALUE
// OP is one of == != > < >= <=. Numbers (and flags, read as 1 and 0) compare as numbers; texts
// and references (the target's path, or null) compare with == and != only. A text that reads as
// a number (a HUD label such as "42") compares as that number.

namespace host {

void RegisterFieldCommands();

}  // namespace host
