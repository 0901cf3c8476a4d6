<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ nie je platná hodnota s pohyblivou rádovou čiarkou</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neplatná operácia s pohyblivou rádovou čiarkou</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Delenie nulou s pohyblivou rádovou čiarkou</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Pretečenie s pohyblivou rádovou čiarkou</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 je bezplatný program, ktorý ti ukáže, ako rýchlo by si sa mohol opiť.</translation>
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
        <translation>Zadaj svoju hmotnosť:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Zadaj, ako dlho piješ:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hod.</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>opitosť</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>výpadky pamäti</translation>
    </message>
    <message>
        <source>death</source>
        <translation>smrť</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Nový test</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Zadaj obsah alkoholu vo fľaši:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Zadaj, koľko si vypil z tejto fľaše:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>l</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Vypočítať</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Ďalšia &amp;fľaša</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Hladina alkoholu v krvi</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Zákaz vjazdu</translation>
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
        <translation>Môžeš šoférovať, koľko chceš, bez problémov. Ale pamätaj: ešte jeden pohárik a aj ty budeš mať v krvi priveľa alkoholu. Už máš %1&#xa0;promile.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Už máš v krvi priveľa alkoholu na to, aby si šoféroval auto. Ale ešte môžeš sadnúť na bicykel, zájsť do mesta a piť ďalej. Už máš %1&#xa0;promile.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Teraz si opitý: nechaj auto aj bicykel tam, kde sú, a choď domov pešo alebo nech ťa odvezie triezvy kamarát. Máš %1&#xa0;promile.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hej, nemôžeš vedieť, že si toľko vypil, lebo si už nepamätáš, čo sa dialo. Musel si mať poriadne okno. Máš %1&#xa0;promile.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hej, nehraj sa s týmto meračom alkoholu. Keby si toľko vypil, mal by si byť mŕtvy (všimni si to „mal by“). Máš %1&#xa0;promile.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Myslím, že piješ pravidelne a máš v tom tréning. Vieš, že nie je zdravé byť takto opitý, tak si daj prestávku a pár dní počkaj, kým si zase vypiješ. Máš %1&#xa0;promile.</translation>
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
        <translation>&amp;Opakovať</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Všetko</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>%1 promile</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. fľaša</translation>
    </message>
</context>
</TS>
