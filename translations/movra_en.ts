<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>main</name>
    <message>
        <source>Hello, $name$. Welcome to here!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
