# Output without end, as fast as it can be written.
exec yes "compiling module object.lto unit, a line of a flood"
