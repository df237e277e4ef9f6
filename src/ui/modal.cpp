#include "ui/modal.h"

namespace ui {

namespace {
ModalScript* g_modal = nullptr;
}

ModalScript::ModalScript(Handler handler) : m_handler(std::move(handler)), m_previous(g_modal)
{
    g_modal = this;
}

ModalScript::~ModalScript()
{
    g_modal = m_previous;
}

int showModal(QDialog* dialog)
{
    if (g_modal) {
        ModalScript* script = g_modal;
        script->m_shown << dialog->objectName();
        // Nested dialogs opened by the handler go to the outer script's handler too.
        const int result = script->m_handler ? script->m_handler(dialog) : QDialog::Rejected;
        if (dialog->isVisible())
            dialog->hide();
        return result;
    }
    return dialog->exec();
}

} // namespace ui
