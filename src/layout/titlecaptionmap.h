#pragma once

// Caption key to [English caption, locale caption]: the title-block compiler's own
// type, named here for the layout dialogs that hand captions to it.
#include "titleblock/titleblockfields.h"
