#include "main/panelkmr6428formunit.h"

TPanelKMR6428Form::TPanelKMR6428Form(QWidget* owner, QLabel* statusPanel)
    : TFrontPanelForm(owner, FrontModel::Kmr6428, statusPanel) {}
