#pragma once

/// Makes the screens, their widgets and their installers known to data files by name, and with them the layers below.
void RegisterUiTypes();
