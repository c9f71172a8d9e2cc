#pragma once
// The line map of the language file: which line replaces which text, and the
// rules that run between the lines, in the order they are applied. One
// declared table; language_apply.cpp carries it out and reads it backwards
// to write a template.
#include <QStringList>
#include <vector>

namespace language {

enum class Kind {
    // Kinds that take lines.
    WindowCaption, // the window caption: the line, a space and "RZN460"
    Caption,       // the caption of controls (labels, buttons, groups, menus, actions)
    Wrapped,       // a caption between two spaces, as group boxes show it
    Item,          // an item of a list
    AppendItem,    // an item appended to a list
    Table,         // an entry of a string table of the window
    WrappedTable,  // an entry of a string table, between two spaces
    Text,          // a single text of the window
    TreeNode,      // the caption of a tree node, by PageIndex
    GridHeader,    // the header of a grid column
    SpacedHeader,  // the header of a grid column: a space and the line
    // Rules, which take no line.
    Hide,         // the controls are hidden
    Clear,        // the lists are emptied
    SelectFirst,  // the lists select item 0
    Refill,       // list items from index `first` on take table entries from `sourceFirst` on
    CopyCaption,  // controls take the captions of other controls
    TableCaption, // controls take the entries of a table
    NodeCaption,  // controls take the caption of a tree node
    HeaderText,   // a grid column header takes a fixed text
    ToolbarHints, // the toolbar buttons stop showing hints
    RootCaption,  // the root node gets " RZN460-" and the first supported version
    TimeZones,    // the time-zone list is rebuilt without city names
    TaskLists,    // the task grid's action and parameter lists follow the tables
};

struct Entry {
    int line;  // the (first) line taken; for a rule the line it follows
    int count; // lines taken one after the other; for a rule the
               // number of numbered targets (0: not numbered)
    Kind kind;
    const char* target;           // object, table or text name; "%1" is numbered from
                                  // `first`; several names are separated by blanks
    int first = 0;                // item, entry, node or column index; or the first number
    const char* source = nullptr; // table, control names or fixed text of a rule
    int sourceFirst = 0;          // the first entry or number of the source
};

// Whether entries of `kind` take lines.
bool takesLines(Kind kind);

// The map, in the order of application.
const std::vector<Entry>& lineMap();

// The names `entry.target` (or, with `source` true, `entry.source`) stands
// for: numbered from `first` (or `sourceFirst`) `count` times when it holds
// "%1", otherwise the blank-separated names it lists.
QStringList names(const Entry& entry, bool source = false);

} // namespace language
