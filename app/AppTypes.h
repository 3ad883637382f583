#pragma once

/// Lets data files name the application's types, and those of the layers below. Calling it again changes nothing.
void RegisterAppTypes();
