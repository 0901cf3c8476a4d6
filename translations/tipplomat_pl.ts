<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nie jest prawidłową liczbą zmiennoprzecinkową</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dzielenie zmiennoprzecinkowe przez zero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Przepełnienie zmiennoprzecinkowe</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 to darmowy program, który pokazuje, jak szybko możesz się upić.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Wpisz swoją wagę:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Wpisz czas picia:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>pijany</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>urwany film</translation>
    </message>
    <message>
        <source>death</source>
        <translation>śmierć</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Nowy test</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Wpisz zawartość alkoholu w butelce:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Wpisz ilość wypitą z tej butelki:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>l</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Oblicz teraz</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>&amp;Kolejna</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Stężenie alkoholu we krwi</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Zakaz wjazdu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Możesz prowadzić, ile chcesz, bez żadnych problemów. Ale pamiętaj: jeszcze jeden kieliszek i też będziesz mieć za dużo alkoholu we krwi. Twoje promile: %1.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Masz już za dużo alkoholu we krwi, żeby prowadzić auto. Ale wciąż możesz pojechać rowerem do miasta i pić dalej. Twoje promile: %1.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Jesteś pijany: zostaw auto i rower tam, gdzie stoją, i wracaj do domu pieszo albo niech trzeźwy kumpel cię odwiezie. Twoje promile: %1.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hej, nie możesz wiedzieć, ile tego było, bo już nie pamiętasz, co się działo. Musiał ci się porządnie urwać film. Twoje promile: %1.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hej, nie baw się tym alkomatem. Po takiej dawce powinno już być po tobie (zwróć uwagę na „powinno”). Twoje promile: %1.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Myślę, że pijesz regularnie i masz w tym wprawę. Wiesz, że tak się upijać to niezdrowo, więc zrób sobie kilka dni przerwy, zanim znowu się napijesz. Twoje promile: %1.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Wszystkie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Promile: %1</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>Butelka %1</translation>
    </message>
</context>
</TS>
