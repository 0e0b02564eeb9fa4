// The table of opening types: the menu a typed opening's type is chosen
// from, and the editor of the types' names and sizes.
#pragma once

namespace model {

// Nine types offered (also beyond nOpeningTypes), each as its name and its
// width "x" height. In: the type shown in the title (0 when none). Out: the
// type chosen with its digit, or 0 when the user left with another key. A
// digit naming no type of the project (beyond nOpeningTypes, whose size
// would be 0) is refused with a message and the menu comes back.
void ChooseOpeningType(int& type);

// The types editor: a digit chooses a type (the table grows to it) and opens
// its name, width and height; any other key ends the editor and is returned.
void OpeningTypesEditor(unsigned char& key);

}  // namespace model
