// Runs a long piece of core work on a worker while a modal progress window shows how
// far it has come; returns when the work has ended. The work touches no widget.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>

class QWidget;

namespace calvessa {

using ProgressWork = std::function<void(const std::function<void(std::size_t done)>& progress)>;

// Below `quickSteps` steps the work runs at once, without a window.
void RunWithProgress(QWidget* parent, const QString& label, std::size_t steps,
                     const ProgressWork& work, std::size_t quickSteps = 50000);

}  // namespace calvessa
