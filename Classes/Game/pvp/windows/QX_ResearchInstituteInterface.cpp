#include "QX_ResearchInstituteInterface.h"

void QX_ResearchInstituteInterface::onLoadingScene() {}
