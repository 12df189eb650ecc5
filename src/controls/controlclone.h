#pragma once

class QItemGroup;

// Copies every child of a control into its copy by the child's type (nested groups and
// controls through their own Clone); an SVG picture is rebuilt from its file at the child's
// place and size. The copies join the copy not selectable; a child of a type that cannot be
// copied is left out. Copying the control's own members is the caller's.
void cloneControlChildren(const QItemGroup *source, QItemGroup *copy);
