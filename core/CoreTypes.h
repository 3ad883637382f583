#pragma once

/// Makes the types of this layer, and of those below it, known to data files.
void RegisterCoreTypes();
