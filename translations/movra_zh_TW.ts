<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>main</name>
    <message>
        <source>Hello, $name$. Welcome to here!</source>
        <translation>你好，$name$。歡迎光臨！</translation>
    </message>
</context>
</TS>
