// The one source file of the targets that build the shared precompiled
// headers: they compile nothing else.
