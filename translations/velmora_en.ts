<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>velmora::DesktopCommands</name>
    <message numerus="yes">
        <source>%n item(s) could not be deleted from the trash.</source>
        <translation>
            <numerusform>%n item could not be deleted from the trash.</numerusform>
            <numerusform>%n items could not be deleted from the trash.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::HomeView</name>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>points available</source>
        <translation>
            <numerusform>point available</numerusform>
            <numerusform>points available</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSummaryRow</name>
    <message numerus="yes">
        <source>%n shortcuts</source>
        <translation>
            <numerusform>%n shortcut</numerusform>
            <numerusform>%n shortcuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n rule</numerusform>
            <numerusform>%n rules</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPage</name>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n rule</numerusform>
            <numerusform>%n rules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources</source>
        <translation>
            <numerusform>%n source</numerusform>
            <numerusform>%n sources</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardView</name>
    <message numerus="yes">
        <source>%n shortcuts active</source>
        <translation>
            <numerusform>%n shortcut active</numerusform>
            <numerusform>%n shortcuts active</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::MouseGestureTestPanel</name>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n event</numerusform>
            <numerusform>%n events</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::MouseView</name>
    <message numerus="yes">
        <source>Applied %n items.</source>
        <translation>
            <numerusform>Applied %n item.</numerusform>
            <numerusform>Applied %n items.</numerusform>
        </translation>
    </message>
</context>
</TS>
