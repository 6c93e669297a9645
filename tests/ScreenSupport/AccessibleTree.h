#pragma once

#include <QStringList>

#include <ostream>
#include <vector>

/// The application as assistive tools read it: over the desktop's accessibility bus, from the application's root,
/// through the same interfaces that a screen reader asks. The application must have been started with its
/// accessibility switched on.
namespace Pevra::Testing::AccessibleTree {

struct Node
{
    QString Name;
    QString Description;
    /// As the bus names it: "push button", "check box", "password text", ...
    QString Role;
    /// As the bus names them: "enabled", "checked", "focusable", ...
    QStringList States;
    /// What its text interface gives, for a node that has one.
    QString Text;
    bool HasText = false;
};

/// The nodes that show, in the order of a walk from the root, depth first.
std::vector<Node> Read();

void PrintTo(const Node& node, std::ostream* out);

} // namespace Pevra::Testing::AccessibleTree
